#include "MapTable.h"
