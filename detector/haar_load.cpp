/*
 * Builds a detector from a file by passing the model read to the constructor that takes a model.
 */
#include "cascade_reader.h"
#include "haar.h"

THaar::THaar(const std::string& FileName) : THaar(ReadCascadeFile(FileName)) {}
