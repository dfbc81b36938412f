/*
 * Answers from a table the test fills; a missing key comes back as itself in one form and as false
 * with an emptied value in the other.
 */
#pragma once
// A provider over a plain map, counting what it is asked.
#include <map>
#include <string>

#include "Localization/ILocalizationProvider.h"

struct FakeProvider : Localization::ILocalizationProvider {
    std::map<std::string, std::string> table;
    // Mutable because Find is const; the two-argument form leaves it unchanged.
    mutable int finds = 0;

    std::string Find(const std::string& key) const override {
        ++finds;
        auto it = table.find(key);
        return it == table.end() ? key : it->second;
    }
    bool Find(const std::string& key, std::string& value) const override {
        auto it = table.find(key);
        value = it == table.end() ? std::string() : it->second;
        return it != table.end();
    }
};
