#pragma once
// The ladder lookup the game layer keeps beside its board; it answers from
// the game layer's own table, so the two can never disagree.

#include "engine/base/Ref.h"

class Ladders : public engine::Ref {
public:
    Ladders() = default;
    // The ladder top for a ladder foot, else 0.
    int getDestinyIf(int cell) const;
};
