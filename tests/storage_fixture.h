// The fixture of the storage tests: a temporary folder for the saves and the save store over
// it, lent a log of its own, with the progress and the kids a slot is loaded into. No window, no
// renderer and no game record: storage knows none of them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/log.h"
#include "rules/helpers.h"
#include "rules/progress.h"
#include "storage/save_store.h"

class Storage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder the saves go to for this test (its "saves" inside); removed afterwards.
    std::filesystem::path saveFolder;
    Log log;
    SaveStore saves;
    Progress progress;
    std::vector<Helper> helpers;
};
