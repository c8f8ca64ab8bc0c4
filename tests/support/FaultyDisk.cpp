/*
 * Puts a thin layer between SQLite and its default file system that counts writes and can make
 * them fail or end the process. The constructor registers the layer as the default, so SQLite
 * calls Open for the files it opens, and Open places a File in front of the real file. From then
 * on SQLite calls the functions in METHODS, which hand the work to the real file; Write alone
 * looks at the fault first. The count and the armed fault sit in g, shared by all open files, so
 * journal writes count as much as database writes.
 */
#include "tests/support/FaultyDisk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

// SQLite's callbacks are plain functions, so what they share lives here, and vfs must keep its
// address while it is registered. A non-null real also marks that a FaultyDisk exists.
struct State {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  std::int64_t writes = 0;
  std::int64_t faultAfter = -1;
  FaultyDisk::Fault fault = FaultyDisk::Fault::None;
};
State g;

// A file of ours: the real file follows it in the same allocation, 8-aligned for its
// 64-bit fields (sqlite3_file alone is one pointer: 4 bytes on a 32-bit target), as
// SQLite's allocations are.
struct alignas(8) File {
  // Must stay the first member: SQLite holds a pointer to it, and Of casts that pointer back to
  // the File.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// After Arm(3, Fail) three writes pass; the fourth finds 3 >= 3 and fails. A failed write is not
// counted, so the count stays at 3 and later writes fail too, until the next Arm.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (g.fault != FaultyDisk::Fault::None && g.writes >= g.faultAfter) {
    // _exit skips destructors and exit handlers, so SQLite gets no chance to roll back or close,
    // and the files stay as the last write left them.
    if (g.fault == FaultyDisk::Fault::Die) _exit(FaultyDisk::DIED);
    return SQLITE_IOERR_WRITE;
  }
  ++g.writes;
  return Of(f)->real()->pMethods->xWrite(Of(f)->real(), data, amount, offset);
}

// Everything else goes to the real file unchanged.
int Close(sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Of(f)->real()->pMethods->xRead(Of(f)->real(), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size); }
int Sync(sqlite3_file* f, int flags) { return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real()); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag); }

// Version 2: no memory-mapped reads, so every page goes through Read and Write.
const sqlite3_io_methods METHODS = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so this stays
  // null until the real file is open.
  file->base.pMethods = nullptr;
  const int rc = g.real->xOpen(g.real, name, file->real(), flags, outFlags);
  if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &METHODS;
  return rc;
}

// The rest of the file system answers as the real one, which expects itself as its first argument.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g.real->xDelete(g.real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g.real->xAccess(g.real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return g.real->xFullPathname(g.real, name, size, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
  if (g.real) throw std::logic_error("one FaultyDisk at a time");
  g.real = sqlite3_vfs_find(nullptr);
  g.vfs = *g.real;
  g.vfs.zName = "faulty";
  // SQLite allocates this many bytes for each file. Without the File part, the real file placed
  // behind it would run past the end of the allocation.
  g.vfs.szOsFile = static_cast<int>(sizeof(File)) + g.real->szOsFile;
  g.vfs.xOpen = Open;
  g.vfs.xDelete = Delete;
  g.vfs.xAccess = Access;
  g.vfs.xFullPathname = FullPathname;
  g.vfs.pNext = nullptr;
  sqlite3_vfs_register(&g.vfs, 1);
  Arm(-1, Fault::None);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&g.vfs);
  // Registering the real one again only makes it the default once more.
  sqlite3_vfs_register(g.real, 1);
  g.real = nullptr;
}

void FaultyDisk::Arm(std::int64_t writes, Fault fault) {
  g.writes = 0;
  g.faultAfter = writes;
  g.fault = fault;
}

std::int64_t FaultyDisk::writes() const { return g.writes; }

}  // namespace testsupport
