// The controls that screens are made of.
#pragma once

#include "ui/NuiButton.h"
#include "ui/NuiContainer.h"
#include "ui/NuiMultilineText.h"
#include "ui/NuiPicture.h"
#include "ui/NuiSlider.h"
#include "ui/NuiText.h"
#include "ui/NuiTouchArea.h"
