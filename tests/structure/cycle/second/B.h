#pragma once
#include "first/A.h"
