#include "entry/samples/gwrows.h"
