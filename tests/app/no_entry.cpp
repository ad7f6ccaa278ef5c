// A shared library by the popover module's name that lacks its entry.
extern "C" int solvane_popover_v0()
{
    return 0;
}
