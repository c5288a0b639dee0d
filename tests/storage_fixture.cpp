/*
 * Gives each test its own temporary save folder and store, and removes the folder afterwards.
 */
#include "tests/storage_fixture.h"

#include <random>
#include <string>

void Storage::SetUp() {
    saveFolder = std::filesystem::temp_directory_path() / ("pulpsling-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(saveFolder);
    saves = SaveStore{saveFolder, 1};
    // Set after the assignment above, which replaces the whole store.
    saves.log = &log;
}

void Storage::TearDown() {
    saves = SaveStore{};  // its lock on the folder goes first
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
}
