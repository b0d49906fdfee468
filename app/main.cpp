/*
 * Hands the command line to Ryn::mainfunc and returns its exit code.
 */
#include "app/main/MainFunc.h"

int main(int argc, char** argv)
{
    return Ryn::mainfunc(argc, argv);
}
