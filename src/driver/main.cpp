// sorttrace: sorts a random 15-element array with the traced quick sort.
#include "console.h"
#include "driver.h"

const std::string_view sorttrace::programname = "sorttrace";

int main() {
    sorttrace::elementarray values;
    sorttrace::randomarray(values);
    sorttrace::testquicksort(values);
    sorttrace::endofrun();
    return 0;
}
