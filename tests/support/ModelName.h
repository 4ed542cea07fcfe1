#pragma once
// The name a test that runs once per model code gives each run: the model's
// own ("K480"), for INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(ModelCodes()), ModelName).

#include "model/ModelValues.h"

#include <gtest/gtest.h>

inline const char* ModelName(const ::testing::TestParamInfo<int>& info)
{
    return GetModelValues(info.param).name;
}
