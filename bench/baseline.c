/* The yardstick for a run's cost: a minimal static C program that makes the
   writes of the deepest run (ascending input, 14 split calls of one pass),
   216 small writes in all, and nothing else. */
#include <string.h>
#include <unistd.h>

static void put(const char *text) { (void)!write(1, text, strlen(text)); }

static void field(int value, int width) {
    char buffer[16];
    int at = width;
    memset(buffer, ' ', (size_t)width);
    do {
        buffer[--at] = (char)('0' + value % 10);
        value /= 10;
    } while (value > 0);
    (void)!write(1, buffer, (size_t)width);
}

int main(void) {
    put(" testing quick sort \n");
    for (int i = 1; i <= 15; ++i) field(i, 5);
    put("\n");
    for (int k = 1; k <= 14; ++k) {
        put(" diagnostic output from split\n");
        put(" left   a(left)   right   a(right) a(a'first)\n");
        field(k + 1, 11);
        field(k + 1, 11);
        field(15, 11);
        field(15, 11);
        field(k, 11);
        put("\n");
        put("\n");
        put(" diagnostic output from quicksort \n");
        put("  splitIndex        a(splitIndex) \n");
        field(k, 11);
        field(k, 11);
    }
    for (int i = 1; i <= 15; ++i) field(i, 5);
    put("\n");
    return 0;
}
