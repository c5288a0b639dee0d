/*
 * Passes on a purchase's non-empty messages and writes the active slot at most once.
 */
#include "storage/record_purchase.h"

#include "base/log.h"

void recordPurchase(const Purchase& purchase, SaveStore& store, const Progress& progress) {
    if (!purchase.answer.empty()) {
        showOnScreen(store.log, purchase.answer);
    }
    if (!purchase.beforeSave.empty()) {
        sayInfo(store.log, purchase.beforeSave);
    }
    const bool saved = purchase.changed && saveGame(store, progress);
    // When nothing changed, no save is tried and saved is false, so an afterSaveOnlyIfSaved line
    // is dropped just as after a failed save.
    if (!purchase.afterSave.empty() && (saved || !purchase.afterSaveOnlyIfSaved)) {
        sayInfo(store.log, purchase.afterSave);
    }
}
