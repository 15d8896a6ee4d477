// Linked with the whole of one layer and nothing above it: the link fails when
// that layer calls into a layer above it.
int main() { return 0; }
