#include "entry/common/rowcheck.h"
