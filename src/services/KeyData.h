// KeyData: the store account record of the Android build. Only the developer page's address is
// carried; the signing data (key store, alias, password, key path) stays with the build tools and
// must never enter the game.
#pragma once
#include <string>

struct Key {
    std::string AccountUrl;  // the maker's developer page in the store ("store.accountUrl")
};

class KeyData {
public:
    ::Key Key;
};
