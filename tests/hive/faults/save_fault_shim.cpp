// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// Preloaded into the save fault test: every system call a save makes goes
// through here, and while armed, the chosen one (counted from the arming)
// fails with the chosen error. A close that fails has closed the descriptor
// all the same, as Linux does.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<int> failingCall{0};  // 0 while disarmed
std::atomic<int> callsMade{0};
std::atomic<int> failure{0};
char failedName[32];
// A call that fails every time, as on a file system without it.
char refusedName[32];
std::atomic<int> refusal{0};

bool fails(const char* name)
{
    if (refusal.load() != 0 && std::strcmp(name, refusedName) == 0) {
        errno = refusal.load();
        return true;
    }
    if (failingCall.load() == 0)
        return false;
    if (++callsMade != failingCall.load())
        return false;
    std::snprintf(failedName, sizeof failedName, "%s", name);
    errno = failure.load();
    return true;
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

void tempovane_fault_arm(int call, int error)
{
    callsMade = 0;
    failedName[0] = '\0';
    failure = error;
    failingCall = call;
}

// Every call of that name fails with the error from now on; none with 0.
void tempovane_fault_refuse(const char* name, int error)
{
    std::snprintf(refusedName, sizeof refusedName, "%s", name);
    refusal = error;
}

// The calls made since arming; the name of the one that failed, if any.
int tempovane_fault_disarm(const char** failed)
{
    failingCall = 0;
    *failed = failedName;
    return callsMade.load();
}

// Every open is made as openat, which open is the same as from the current
// folder.
int openThrough(const char* name, int folder, const char* path, int flags, mode_t mode)
{
    if (fails(name))
        return -1;
    return real<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

#define TEMPOVANE_MODE                                                                                                 \
    va_list arguments;                                                                                                 \
    va_start(arguments, flags);                                                                                        \
    const mode_t mode = modeOf(flags, arguments);                                                                      \
    va_end(arguments)

int open(const char* path, int flags, ...)
{
    TEMPOVANE_MODE;
    return openThrough("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    TEMPOVANE_MODE;
    return openThrough("open64", AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    TEMPOVANE_MODE;
    return openThrough("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    TEMPOVANE_MODE;
    return openThrough("openat64", folder, path, flags, mode);
}

// Each of the other calls: its name, result type, parameters and arguments.
#define TEMPOVANE_CALL(result, name, parameters, arguments)                                                            \
    result name parameters                                                                                             \
    {                                                                                                                  \
        if (fails(#name))                                                                                              \
            return -1;                                                                                                 \
        return real<result(*) parameters>(#name) arguments;                                                            \
    }
TEMPOVANE_CALL(int, mkostemp, (char* pattern, int flags), (pattern, flags))
TEMPOVANE_CALL(int, mkostemp64, (char* pattern, int flags), (pattern, flags))
TEMPOVANE_CALL(ssize_t, write, (int fd, const void* bytes, size_t size), (fd, bytes, size))
TEMPOVANE_CALL(ssize_t, pread, (int fd, void* bytes, size_t size, off_t at), (fd, bytes, size, at))
TEMPOVANE_CALL(ssize_t, pread64, (int fd, void* bytes, size_t size, off_t at), (fd, bytes, size, at))
TEMPOVANE_CALL(int, fsync, (int fd), (fd))
TEMPOVANE_CALL(int, fchmod, (int fd, mode_t mode), (fd, mode))
TEMPOVANE_CALL(int, fchown, (int fd, uid_t user, gid_t group), (fd, user, group))
TEMPOVANE_CALL(int, renameat2, (int fromFolder, const char* from, int toFolder, const char* to, unsigned flags),
               (fromFolder, from, toFolder, to, flags))
TEMPOVANE_CALL(int, rename, (const char* from, const char* to), (from, to))
TEMPOVANE_CALL(int, unlink, (const char* path), (path))
TEMPOVANE_CALL(int, mkdir, (const char* path, mode_t mode), (path, mode))
TEMPOVANE_CALL(int, flock, (int fd, int operation), (fd, operation))

int close(int fd)
{
    const int error = failure.load();
    const bool failing = fails("close");
    const int result = real<int (*)(int)>("close")(fd);
    if (!failing)
        return result;
    errno = error;
    return -1;
}

} // extern "C"
