#include "entry/samples/soilrows.h"
