// Runs scripts/web-serve.py on a free 127.0.0.1 port for as long as a test needs it.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const SERVE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/web-serve.py');

// Port 0 picks a free port; a server started again on its old port keeps its origin (and the browser's storage).
export async function serve(root, { cors = false, port = 0 } = {}) {
  const child = spawn('python3', [SERVE, '--root', root, '--port', String(port), ...(cors ? ['--cors'] : [])], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  child.stderr.on('data', (chunk) => {
    errors += chunk;
  });
  const url = await new Promise((resolve, reject) => {
    let printed = '';
    child.stdout.on('data', (chunk) => {
      printed += chunk;
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(printed);
      if (found) resolve(found[0]);
    });
    child.on('exit', (code) => reject(new Error(`web-serve.py for ${root} exited with ${code}: ${errors}`)));
  });
  return {
    url,
    port: Number(new URL(url).port),
    // What the server logged: it logs only requests that failed.
    errors: () => errors,
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}
