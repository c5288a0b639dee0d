/*
 * Moving hands the handle over and assignment swaps, so it is closed once.
 */
#include "storage/folder_lock.h"

#include <utility>

FolderLock::FolderLock(FolderLock&& other) noexcept : held_(std::exchange(other.held_, kNone)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(held_, other.held_);
    return *this;
}
