// The game's one receiver of the store's notifications, where a purchase is completed.
#pragma once

#include <string>

#include "store/Store.h"

class StoreEventHandler : public store::EventHandler {
public:
    StoreEventHandler() { s_StoreEventHandler = this; }
    ~StoreEventHandler() override;

    static StoreEventHandler* getCurStoreEventHandler() { return s_StoreEventHandler; }

    // False if the store refuses, in which case no notification follows.
    bool buyItem(const std::string& itemId);

    void itemPurchased(const std::string& itemId) override;
    void marketPurchase(std::string itemId) override;

private:
    static inline StoreEventHandler* s_StoreEventHandler = nullptr;
};
