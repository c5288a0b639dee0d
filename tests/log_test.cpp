// The game's lines on its streams: a line that cannot be written (the output's disk full) is
// lost alone; the next one is written once the output takes it again, and nothing stops.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "base/log.h"

TEST(Log, ALineThatCannotBeWrittenIsLostAlone) {
    std::FILE* kept = std::tmpfile();
    ASSERT_NE(kept, nullptr);
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    std::cout.flush();
    const int output = dup(STDOUT_FILENO);
    dup2(full, STDOUT_FILENO);
    sayInfo(nullptr, "lost on a full disk");
    dup2(fileno(kept), STDOUT_FILENO);
    sayInfo(nullptr, "written");
    dup2(output, STDOUT_FILENO);
    close(output);
    close(full);
    EXPECT_TRUE(std::cout.good()) << "the stream goes on";
    std::rewind(kept);
    char text[64] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, kept);
    std::fclose(kept);
    EXPECT_EQ(std::string(text, got), "written\n");
}
