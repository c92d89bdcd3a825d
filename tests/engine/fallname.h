#pragma once
#include <gtest/gtest.h>

#include <string>

// Names each row of a case table after its `Name` field.
struct Fallname {
    template <class Fall> std::string operator()(const testing::TestParamInfo<Fall>& zeile) const
    {
        return zeile.param.Name;
    }
};
