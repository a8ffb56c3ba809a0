/*
 * Takes the price from the field named "cost" in the object's data.
 */
#include "shell/CostKeeper.h"

#include "platform/Fields.h"

void CostKeeper::Deserialize(const platform::Fields& f) { f.Get("cost", cost); }
