#include "engine/core/object.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::deque<std::uint64_t> generations;  ///< A deque, because identities point into it.
    std::vector<std::uint64_t*> vacant;
};

SlotTable& Slots() {
    // Never destroyed: objects with static lifetime retire after every other destructor has run.
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) {
        _id._slot = &table.generations.emplace_back();
    } else {
        _id._slot = table.vacant.back();
        table.vacant.pop_back();
    }
    _id._generation = *_id._slot;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive()) return;
    ++*_id._slot;
    Slots().vacant.push_back(_id._slot);
}

}  // namespace engine
