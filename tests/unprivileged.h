// Running part of a test as a user whom file permissions stop.
#pragma once

#include <filesystem>
#include <functional>

// Runs `body` as the unprivileged user "nobody", whom permission bits do stop (root they do
// not), in a child process whose standard error goes to `errFile`; returns the body's status.
// Run by a plain user, the tests are that user already and run the body in a child all the same.
// With `outFile`, its standard output goes there too.
int runUnprivileged(const std::filesystem::path& errFile, const std::function<int()>& body,
                    const std::filesystem::path& outFile = {});
