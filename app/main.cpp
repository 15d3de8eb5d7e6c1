// The entry point: the program takes no arguments of its own.

#include "Program.h"

int main(int argc, char** argv) {
    return zimbrel::runZimbrel(argc, argv);
}
