/* A test aid, never part of the game: loaded with LD_PRELOAD, it makes every fsync of a folder
 * fail with the error that PULPSLING_FOLDER_FSYNC_ERROR names, "EIO" (a failing disk) or
 * "EINVAL" (a file system that cannot flush folders); and with PULPSLING_FILE_FLUSH_DELAY_MS,
 * every flush of a file takes that many milliseconds longer, as on a slow disk, so that a kill
 * can land in the middle of a save. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

typedef int (*FlushFunction)(int);

static void slowFileFlush(int fd) {
    const char* delay = getenv("PULPSLING_FILE_FLUSH_DELAY_MS");
    struct stat info;
    if (delay != NULL && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const long ms = atol(delay);
        const struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, NULL);
    }
}

int fsync(int fd) {
    static FlushFunction real = NULL;
    if (real == NULL) {
        real = (FlushFunction)dlsym(RTLD_NEXT, "fsync");
    }
    const char* error = getenv("PULPSLING_FOLDER_FSYNC_ERROR");
    struct stat info;
    if (error != NULL && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = strcmp(error, "EINVAL") == 0 ? EINVAL : EIO;
        return -1;
    }
    slowFileFlush(fd);
    return real(fd);
}

int fdatasync(int fd) {
    static FlushFunction real = NULL;
    if (real == NULL) {
        real = (FlushFunction)dlsym(RTLD_NEXT, "fdatasync");
    }
    slowFileFlush(fd);
    return real(fd);
}
