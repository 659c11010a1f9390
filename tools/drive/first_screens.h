#pragma once

#include "drive/player.h"

namespace zav::drive {

// On the screens from the launch to the garage: gives an adult's answer to what is asked, or reads on.
void AnswerWhatIsAsked(Player& player);

}  // namespace zav::drive
