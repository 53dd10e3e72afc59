; The failed assumptions are among those given.
; EXPECT: unsat
; EXPECT: (c b)
; EXPECT: sat
(set-logic QF_BV)
(set-option :produce-unsat-assumptions true)
(declare-const x (_ BitVec 3))
(declare-const a Bool)
(declare-const b Bool)
(declare-const c Bool)
(assert (= b (= x #b001)))
(assert (= c (= x #b010)))
(check-sat-assuming (a b c))
(get-unsat-assumptions)
(check-sat-assuming (a b))
