// The virtual-goods store: a balance for every good of the catalogue it is handed, kept in the save file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// Decides which notification reports a purchase. Buying charges nothing either way.
enum class Sale { ForCurrency, Market };

struct Good {
    std::string id;
    Sale sale = Sale::Market;
    double price = 0;
    int currencyCredit = 0;  // what buying it adds to the currency's balance
};

struct Catalogue {
    std::string currencyId;
    std::vector<Good> goods;
};

// Thrown by give, take, buy and price for an id that the catalogue does not hold. Nothing has changed.
class UnknownItem : public std::invalid_argument {
public:
    explicit UnknownItem(std::string_view itemId) : invalid_argument("no such item: " + std::string(itemId)) {}
};

// Hears of each completed purchase once, after the balances have changed.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void itemPurchased(const std::string& itemId) = 0;
    virtual void marketPurchase(std::string itemId) = 0;
};

// Comes before every other call. Loads the open save file, whose checksum the 16-character secret keys.
void initialize(std::string_view secret, Catalogue catalogue);

void addEventHandler(EventHandler* handler);
void removeEventHandler(EventHandler* handler);

// 0 for a good that was never given.
int balance(std::string_view itemId);
// A balance stays between 0 and the largest int. An amount below 1 changes nothing.
void give(std::string_view itemId, int amount);
void take(std::string_view itemId, int amount);
// Adds one unit and any currency that comes with it, then notifies the handlers.
void buy(std::string_view itemId);
double price(std::string_view itemId);

}  // namespace store
