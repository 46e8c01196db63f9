/*
 * Drives purchases through the store's protected outcome methods and checks who is told, in what
 * order and how often. Shared listeners hear an outcome first, then the one callback kept from the
 * latest BuyProduct.
 */
#include "services/purchases/iap_manager.h"

#include "services/purchases/iap_purchase_data.h"
#include "services/service_fixture.h"

namespace {

using support::Lines;

struct Store : IAPManager {
    using IAPManager::logWhere;
    using IAPManager::PurchaseComplete;
    using IAPManager::PurchaseFail;
};

class PurchaseTest : public support::ServiceFixture {
protected:
    PurchaseTest() {
        // A failure arrives with a null record, which is written as "no record".
        IAPManager::onPurchaseCompleted.Add(
            &listener, [this](bool success, const IAPPurchaseData* data) {
                NoteOutcome(data ? data->keyIAP : "no record")(success);
            });
    }

    Store& store = Spawn<Store>();
};

TEST_F(PurchaseTest, ListenersHearTheOutcomeBeforeTheLatestBuyerWhoHearsItOnce) {
    store.BuyProduct("coins", "Shop", NoteOutcome("replaced"));
    store.BuyProduct("coins", "Lose", NoteOutcome("buyer"));
    RunFrames();
    EXPECT_EQ(TakeSteps(), Lines{});
    EXPECT_EQ(store.logWhere, "Lose");

    store.PurchaseComplete({.keyIAP = "coins"});
    EXPECT_EQ(TakeSteps(), (Lines{"coins yes", "buyer yes"}));
    EXPECT_EQ(store.logWhere, "");

    // The buyer's callback was used up by the first outcome, so only the listener answers.
    store.PurchaseFail();
    EXPECT_EQ(TakeSteps(), Lines{"no record no"});
}

TEST_F(PurchaseTest, APurchaseStartedFromAnOutcomeKeepsItsCallback) {
    // The store has to let go of the old callback and place before calling out, or clearing them
    // afterwards would wipe the retry.
    store.BuyProduct("coins", "Shop",
                     [&](bool) { store.BuyProduct("coins", "Retry", NoteOutcome("retry")); });
    store.PurchaseFail();
    EXPECT_EQ(store.logWhere, "Retry");
    store.PurchaseFail();
    EXPECT_EQ(TakeSteps(), (Lines{"no record no", "no record no", "retry no"}));
}

}  // namespace
