// A test screen with every kind of drawn thing, shown until the game's own start-up lands.
#pragma once

#include "motor/node.hpp"

#include <memory>

std::unique_ptr<motor::Node> deneme_ekrani_olustur();
