// A save interrupted at any moment leaves the previous save or the new one, never a file cut
// short: a child process saves as fast as it can and is killed with SIGKILL at random times.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "storage/save_file.h"
#include "tests/save_records.h"
#include "tests/storage_fixture.h"

class SaveCrash : public Storage {};

TEST_F(SaveCrash, KilledWhileSavingLeavesAWholeSave) {
    saveGame(saves, counters(0, 1, 0));
    std::mt19937 rng(20261215);
    for (int run = 0; run < 150; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int points = 1;; ++points) {
                saveGame(saves, counters(points, points % 100, 7));
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        std::ifstream in(getSavePath(saves));
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        std::string header;
        std::istringstream lines(text);
        std::getline(lines, header);
        ASSERT_EQ(header, "PULPSLING_SAVE_1") << "run " << run << ": " << text;
        int values[11];
        for (int& v : values) {
            ASSERT_TRUE(lines >> v) << "run " << run << ": cut short: " << text;
        }
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 12) << "run " << run;
    }
}
