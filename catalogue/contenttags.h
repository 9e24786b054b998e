#pragma once

#include "formdecl.h"
