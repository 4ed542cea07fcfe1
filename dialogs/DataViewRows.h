#pragma once
// The rows of the parameter table, per model: each row's label and the text
// it shows in an input's and in an output's column (an empty function leaves
// that cell empty). Built from the channels' and filters' own texts; the
// dialog only puts them into its list.

#include <functional>
#include <string>
#include <vector>

class CAudio_Data;
class CAudio_InData;
class CAudio_OutData;

struct CDataViewRow {
    using InText = std::function<std::string(const CAudio_Data& image, const CAudio_InData& input)>;
    using OutText = std::function<std::string(const CAudio_OutData& output)>;

    std::string label;
    InText in;
    OutText out;
};

// The model's rows in order: 73 on the K480, 55 on the K360 and the K240;
// none for an unknown model code.
std::vector<CDataViewRow> DataViewRows(int model);
