/*
 * Keeps balances in the engine's save file, with only the catalogue and the handler list in
 * memory. Gifts, charges and purchases reach the save through one function that checks the id and
 * clamps the result. A purchase pays out first and notifies afterwards.
 */
#include "store/Store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/save/SaveFile.h"

namespace store {

namespace {

struct State {
    Catalogue catalogue;
    // Not owned: a handler must be removed before it is destroyed.
    std::vector<EventHandler*> handlers;
};

State& state() {
    static State instance;
    return instance;
}

const Good& goodOf(std::string_view itemId) {
    const auto& goods = state().catalogue.goods;
    const auto found = std::ranges::find(goods, itemId, &Good::id);
    if (found == goods.end()) throw UnknownItem(itemId);
    return *found;
}

void adjust(std::string_view itemId, std::int64_t change) {
    const Good& good = goodOf(itemId);
    const int before = balance(good.id);
    // The sum is 64-bit, so it cannot overflow before the clamp: taking 5 from 3 gives -2, stored
    // as 0.
    const auto after = std::clamp<std::int64_t>(before + change, 0, std::numeric_limits<int>::max());
    if (after != before) engine::saveFile().setBalance(good.id, static_cast<int>(after));
}

bool isRegistered(const EventHandler* handler) {
    return std::ranges::count(state().handlers, handler) > 0;
}

}  // namespace

void initialize(std::string_view secret, Catalogue catalogue) {
    state().catalogue = std::move(catalogue);
    engine::saveFile().load(secret);
}

void addEventHandler(EventHandler* handler) {
    if (!isRegistered(handler)) state().handlers.push_back(handler);
}

void removeEventHandler(EventHandler* handler) {
    std::erase(state().handlers, handler);
}

int balance(std::string_view itemId) {
    // A file may hold a balance below 0 under a checksum that holds; it is owed nothing.
    return std::max(engine::saveFile().balance(itemId), 0);
}

void give(std::string_view itemId, int amount) {
    adjust(itemId, std::max(amount, 0));
}

void take(std::string_view itemId, int amount) {
    adjust(itemId, -std::max(amount, 0));
}

void buy(std::string_view itemId) {
    const Good& good = goodOf(itemId);
    // The currency goes first: if its id is not in the catalogue, this throws before any balance
    // has changed.
    give(state().catalogue.currencyId, good.currencyCredit);
    give(good.id, 1);

    // A handler may remove itself or another.
    for (EventHandler* handler : std::vector(state().handlers)) {
        // The loop walks a copy, so the list may change meanwhile; a handler removed by an earlier
        // one is skipped.
        if (!isRegistered(handler)) continue;
        if (good.sale == Sale::ForCurrency) {
            handler->itemPurchased(good.id);
        } else {
            handler->marketPurchase(good.id);
        }
    }
}

double price(std::string_view itemId) {
    return goodOf(itemId).price;
}

}  // namespace store
