/*
 * Hands the command line to forms::run_program under the name "beamdemo" and returns its result as
 * the exit status.
 */
#include "forms/windows.h"

int main(int argc, char** argv) { return forms::run_program("beamdemo", argc, argv); }
