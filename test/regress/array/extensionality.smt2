; Distinct arrays differ at some index, over index sorts small enough to be
; covered by reads, with ite over arrays and constant arrays.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-logic ALL)
(declare-const a (Array Bool (_ BitVec 2)))
(declare-const b (Array Bool (_ BitVec 2)))
(declare-const c Bool)
(assert (distinct a b))
(push 1)
(assert (= (select a true) (select b true)))
(assert (= (select a false) (select b false)))
(check-sat)
(pop 1)
(assert (= (ite c a b) (store b false (select a false))))
(check-sat)
(assert (= (select a true) (select b true)))
(check-sat-assuming ((not c)))
(check-sat-assuming (c))
