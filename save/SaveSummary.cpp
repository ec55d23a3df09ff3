#include "SaveSummary.h"
