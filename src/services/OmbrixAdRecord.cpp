/*
 * Defines the two process-wide offer records, both empty at first.
 */
#include "services/OmbrixAdRecord.h"

OmbrixAdRecord OmbrixAdIcon;
OmbrixAdRecord OmbrixAd;
