/*
 * Hands the command line to run_program and returns its exit code.
 */
#include "startup/startup.h"

int main(int argc, char** argv) { return vyk3_qml_cpp::run_program(argc, argv); }
