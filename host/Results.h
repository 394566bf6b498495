// What a run leaves in its output folder. All functions throw CFailure.
#pragma once

#include "framework/Collection.h"

#include <string>

/// Creates the folder and tries it, so that nobody marks objects for an hour only to lose the results.
void PrepareResultFolder(const std::string& folder);

/// object-N.tif for each object. False if the collection's stop flag ended it early.
bool WriteObjectImages(CCollection& collection, const std::string& folder);

/// objects.csv: a line for each object, with a column for each feature that any of them has.
void WriteObjectTable(CCollection& collection, const std::string& folder);
