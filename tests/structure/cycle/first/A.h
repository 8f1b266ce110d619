#pragma once
#include "second/B.h"
