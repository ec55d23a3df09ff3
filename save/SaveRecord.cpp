#include "SaveRecord.h"
