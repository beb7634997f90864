/* Preloaded into a process (LD_PRELOAD), it writes a line for every call of
 * an SQLite connection's busy handler: the call met a lock another
 * connection held. A wait shows even when it is a single millisecond, which
 * no frame time would tell apart from the machine's noise.
 *
 *   LOCK_WATCH_LOG=FILE  the file the lines are appended to (else stderr)
 *
 * A line: "lock pid=P engine=E try=N slept=S", E 1 on the process's main
 * thread (the engine thread of the host and of the bench's children), S 1
 * when the handler slept to try again and 0 when it gave up at once.
 * sqlite3_busy_timeout is served by a handler of the same steps as SQLite's
 * own, so that a program that uses it is watched too. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

typedef int (*BusyFn)(void*, int);
typedef int (*SetBusyFn)(sqlite3*, BusyFn, void*);

struct Watched {
    BusyFn fn;
    void* arg;
};

static SetBusyFn realSetBusy(void) {
    static SetBusyFn fn;
    if (!fn) fn = (SetBusyFn)dlsym(RTLD_NEXT, "sqlite3_busy_handler");
    return fn;
}

static void tell(int tries, int slept) {
    const char* path = getenv("LOCK_WATCH_LOG");
    FILE* out = path ? fopen(path, "a") : stderr;
    if (!out) return;
    fprintf(out, "lock pid=%d engine=%d try=%d slept=%d\n", (int)getpid(), getpid() == (pid_t)syscall(SYS_gettid),
            tries, slept);
    if (path) fclose(out);
}

static int watched(void* arg, int tries) {
    const struct Watched* w = arg;
    const int again = w->fn(w->arg, tries);
    tell(tries, again != 0);
    return again;
}

int sqlite3_busy_handler(sqlite3* db, BusyFn fn, void* arg) {
    if (!fn) return realSetBusy()(db, NULL, NULL);
    /* One per connection that sets a handler: a few a process, kept. */
    struct Watched* w = malloc(sizeof *w);
    if (!w) return realSetBusy()(db, fn, arg);
    w->fn = fn;
    w->arg = arg;
    return realSetBusy()(db, watched, w);
}

static int steppedSleep(void* arg, int tries) {
    static const int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int count = (int)(sizeof steps / sizeof steps[0]);
    const int limit = (int)(long)arg;
    int waited = 0;
    for (int n = 0; n < tries && n < count; ++n) waited += steps[n];
    if (tries > count) waited += (tries - count) * steps[count - 1];
    int step = tries < count ? steps[tries] : steps[count - 1];
    if (step > limit - waited) step = limit - waited;
    if (step <= 0) return 0;
    const struct timespec t = {step / 1000, (step % 1000) * 1000000L};
    nanosleep(&t, NULL);
    return 1;
}

int sqlite3_busy_timeout(sqlite3* db, int ms) {
    return sqlite3_busy_handler(db, ms > 0 ? steppedSleep : NULL, (void*)(long)ms);
}
