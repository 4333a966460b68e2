// Every GUI control kind and the input service, in one include.
#pragma once

#include "motor/basic_controls.hpp"
#include "motor/button.hpp"
#include "motor/containers.hpp"
#include "motor/control.hpp"
#include "motor/dialogs.hpp"
#include "motor/gui.hpp"
#include "motor/input_event.hpp"
#include "motor/label.hpp"
#include "motor/line_edit.hpp"
#include "motor/rich_text.hpp"
#include "motor/slider.hpp"
#include "motor/style_box.hpp"
#include "motor/text_measurer.hpp"
