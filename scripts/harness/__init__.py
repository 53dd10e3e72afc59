"""The random-testing harness that every campaign under scripts/ shares.

process     runs a solver with a time limit
output      reads answers and s-expressions out of a solver's output
peers       how z3 and cvc5 run, and the one answer of a query run
verdict     the one verdict on a run of ours and on a query, with one
            policy for a peer's unknown
back_check  the probe run that asks values, cores and unsat assumptions
            after each check, and the queries that check them in the peers
vocabulary  the operators per logic, read from test/fuzz/vocabulary.def
registry    the solver's options and their ranges, read from its --help
campaign    runs seeds side by side and reports the failing ones
"""
