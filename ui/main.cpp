/*
 * Hands the command line to runApplication() and returns its exit code.
 */
#include "ui/app.h"

int main(int argc, char** argv)
{
    return tempovane::runApplication(argc, argv);
}
