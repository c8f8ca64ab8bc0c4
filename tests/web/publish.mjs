// A content release made the way an operator makes one, with the desktop authoring tool: the shipped
// chapter 1 under a new name, so the lobby shows whether the game took the downloaded set.
import { execFile } from 'node:child_process';
import { cp, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const AUTHOR = process.env.TAVRIN_AUTHOR || path.join(ROOT, 'build/release/tools/authoring/tavrin-author');

export async function publishRenamedChapter({ workDir, chapterName, version, baseUrl, out }) {
  const chapter = path.join(workDir, 'content', 'chapter01');
  await cp(path.join(ROOT, 'content', 'chapter01'), chapter, { recursive: true });
  const info = path.join(chapter, 'Info.csv');
  const rows = (await readFile(info, 'utf8')).split('\n');
  await writeFile(info, rows.map((row) => (row.startsWith('NAME,') ? `NAME,${chapterName}` : row)).join('\n'));
  await promisify(execFile)(AUTHOR, [
    '--quiet',
    'publish',
    path.dirname(chapter),
    '--version',
    version,
    '--base-url',
    baseUrl,
    '--out',
    out,
  ]);
}
