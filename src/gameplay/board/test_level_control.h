#pragma once

#include "gameplay/board/board_generator.h"

/// For a development button that steps through the level files.
class TestLevelControl : public engine::Component {
public:
    void Next() { Core::Board::BoardGenerator::Instance()->NextLevel(); }
};
