/*
 * Starts the program by passing appMain to runHost as entry point.
 */
#include "host/host.h"

#include "main.h"

int main(int argc, char **argv)
{
    return runHost(argc, argv, appMain);
}
