/* A test aid, never part of the game: loaded with LD_PRELOAD, it makes every fsync of a folder
 * fail with the error that PULPSLING_FOLDER_FSYNC_ERROR names, "EIO" (a failing disk) or
 * "EINVAL" (a file system that cannot flush folders); files are flushed as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

typedef int (*FsyncFunction)(int);

int fsync(int fd) {
    static FsyncFunction real = NULL;
    if (real == NULL) {
        real = (FsyncFunction)dlsym(RTLD_NEXT, "fsync");
    }
    const char* error = getenv("PULPSLING_FOLDER_FSYNC_ERROR");
    struct stat info;
    if (error != NULL && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = strcmp(error, "EINVAL") == 0 ? EINVAL : EIO;
        return -1;
    }
    return real(fd);
}
